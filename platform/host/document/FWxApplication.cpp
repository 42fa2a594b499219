#include "host/document/FWxApplication.h"

#include "host/store/RSeProcess.h"

FWxApplication& FWxApplication::Get() { return RSeProcess::Current().State<FWxApplication>(); }
