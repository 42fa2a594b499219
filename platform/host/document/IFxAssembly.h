#pragma once

#include "host/store/InterfaceSet.h"
#include "host/store/UTxGUID.h"

/// The service that an assembly document offers about its state.
class IFxAssembly : public RSe::Interface {
public:
    /// The id of the active positional representation; nil while the master one is active.
    virtual UTxGUID ActivePRStateID() const = 0;
};

inline UTxGUID UTxGuidForIFxAssembly() { return UTxGUID::FromName(L"IFxAssembly"); }
