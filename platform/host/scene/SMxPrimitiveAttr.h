#pragma once

#include <map>
#include <memory>
#include <utility>

/// The host's counted pointer.
template <typename T>
using SmartPtr = std::shared_ptr<T>;

namespace SMxPrimitiveAttrType {

enum class EPrimitiveAttrType { kColor = 2, kLineStyle = 5, kAlwaysReadable = 24 };

}  // namespace SMxPrimitiveAttrType

/// One aspect of how a display-list item is drawn. Items may share an attribute.
class SMxPrimitiveAttr {
public:
    SMxPrimitiveAttr() = default;
    SMxPrimitiveAttr(const SMxPrimitiveAttr&) = delete;
    SMxPrimitiveAttr& operator=(const SMxPrimitiveAttr&) = delete;
    virtual ~SMxPrimitiveAttr() = default;

    virtual SMxPrimitiveAttrType::EPrimitiveAttrType GetType() const = 0;
};

/// The attributes of one item, at most one of each type.
class SMxPrimAttrStack {
public:
    /// Null when the stack has none of that type.
    SmartPtr<SMxPrimitiveAttr> Find(SMxPrimitiveAttrType::EPrimitiveAttrType type) const {
        const auto found = attributes_.find(type);
        return found != attributes_.end() ? found->second : nullptr;
    }

    // Authoring.
    void Push(const SmartPtr<SMxPrimitiveAttr>& attribute) { attributes_[attribute->GetType()] = attribute; }

private:
    std::map<SMxPrimitiveAttrType::EPrimitiveAttrType, SmartPtr<SMxPrimitiveAttr>> attributes_;
};
