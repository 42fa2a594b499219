#pragma once

#include "host/kernel/ENTITY.h"

/// One connected piece of a body. A body without lumps is empty.
class LUMP final : public ENTITY {};
