#pragma once

#include <utility>

#include "kvx/api/UTF16String.h"
#include "kvx/api/UTF8String.h"

/// Implements the id and the label of a framework interface with values fixed at construction.
template <typename Interface>
class NamedObject : public Interface {
public:
    explicit NamedObject(KVX::UTF8String id, KVX::UTF16String label = {})
        : id_(std::move(id)), label_(std::move(label)) {}

    KVX::UTF8String Id() const override { return id_; }
    KVX::UTF16String Label() const override { return label_; }

private:
    KVX::UTF8String id_;
    KVX::UTF16String label_;
};
