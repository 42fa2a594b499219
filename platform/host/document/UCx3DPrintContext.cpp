#include "host/document/UCx3DPrintContext.h"

#include "host/store/RSeProcess.h"

UCx3DPrintContext& UCx3DPrintContext::Get() { return RSeProcess::Current().State<UCx3DPrintContext>(); }
