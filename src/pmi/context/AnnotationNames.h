#pragma once

#include "host/annotation/DUx3daType.h"
#include "kvx/api/UTF16String.h"
#include "kvx/api/UniqueName.h"

/// What annotations of a type are called; "note" for every type without a name of its own.
KVX::UTF16String KindNameForType(DUx3daType type);

/// Names the annotations of one part: the kind's name and a running suffix, which even the first of a kind has.
class AnnotationNames {
public:
    AnnotationNames();

    KVX::UTF16String MakeAnnotationName(DUx3daType type) { return names_.MakeUniqueName(KindNameForType(type)); }

private:
    KVX::UniqueName names_;
};
