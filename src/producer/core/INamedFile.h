#pragma once

#include "kvx/api/UTF16String.h"

/// An object that change keys know by its file name, not by its label.
class INamedFile {
public:
    virtual ~INamedFile() = default;

    /// With the extension.
    virtual KVX::UTF16String FileName() const = 0;
};
