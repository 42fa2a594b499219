#pragma once

#include <cstdint>
#include <set>
#include <type_traits>

#include "kvx/api/Color.h"
#include "kvx/api/IdSet.h"
#include "kvx/api/IsValueSpecifiedEnum.h"
#include "kvx/api/Matrix3d.h"
#include "kvx/api/SnapshotVersionEnum.h"
#include "kvx/api/UTF16String.h"
#include "kvx/api/UTF8String.h"
#include "producer/core/ExtensionDataTypeIds.h"

namespace KVX {
class FileProperties;
class IAssembly;
class IAssemblyFeatureOverride;
class IAttributeSets;
class IComponent;
class IFile;
class IGeometricSet;
class IGeometry;
class IObject;
class IPart;
class ISubEntityStyles;
class ITransformable;
class IUnit;
}  // namespace KVX

/// The pieces from which objects build their change keys. Each function appends to `key`, with no separator, and
/// appends nothing for a null object. Consumers store keys between exports: the pieces and their order are fixed.
namespace ChangeKeyUtil {

using Version = KVX::SnapshotVersionEnum;
using SortedIds = std::set<KVX::UTF8String>;

void AppendText(KVX::UTF8String& key, const KVX::UTF8String& text);
void AppendUTF16(KVX::UTF8String& key, const KVX::UTF16String& text);
void AppendInt(KVX::UTF8String& key, int value);
void AppendULong(KVX::UTF8String& key, std::uint64_t value);
void AppendDouble(KVX::UTF8String& key, double value);
void AppendBool(KVX::UTF8String& key, bool value);
void AppendColor(KVX::UTF8String& key, const KVX::Color& color);
void AppendMatrix(KVX::UTF8String& key, const KVX::Matrix3d& matrix);

/// The number of a unit, a font or any other enumerator.
template <typename Code>
void AppendCode(KVX::UTF8String& key, const Code& code) {
    AppendULong(key, static_cast<std::uint32_t>(code));
}

/// What a query of `object` answers, as `append` writes it; the marker when it is not specified.
template <typename Object, typename Value>
void AppendAnswer(KVX::UTF8String& key, const std::type_identity_t<Object>& object,
                  KVX::IsValueSpecifiedEnum (Object::*query)(Value&) const,
                  void (*append)(KVX::UTF8String&, const std::type_identity_t<Value>&)) {
    if (Value value{}; KVX::IsSpecified((object.*query)(value))) {
        append(key, value);
    } else {
        AppendText(key, kUnspecifiedValueMarker);
    }
}

/// In stored order, repeats included.
void AppendIdSet(KVX::UTF8String& key, const KVX::IdSet& ids);

/// In ascending order, each once.
void AppendSortedIds(KVX::UTF8String& key, const KVX::IdSet& ids);
void InsertIdsSorted(const KVX::IdSet& ids, SortedIds& sorted);

/// A part makes every child that it has not made yet.
void AppendSortedChildIds(KVX::UTF8String& key, const KVX::IFile* parent);
void AppendSortedChildIds(KVX::UTF8String& key, const KVX::IAssembly* parent);
void AppendSortedChildIds(KVX::UTF8String& key, KVX::IPart* parent);
void AppendSortedChildIds(KVX::UTF8String& key, const KVX::IGeometricSet* parent);
void AppendSortedChildIds(KVX::UTF8String& key, const KVX::IAssemblyFeatureOverride* parent);

void AppendFileProperties(KVX::UTF8String& key, const KVX::FileProperties* properties);

void AppendTransformKey(const KVX::ITransformable* object, KVX::UTF8String& key, Version version);
void AppendUnitKey(const KVX::IUnit* object, KVX::UTF8String& key, Version version);
void AppendObjectKey(const KVX::IObject* object, KVX::UTF8String& key, Version version);
void AppendAttributeSetsKey(const KVX::IAttributeSets* object, KVX::UTF8String& key, Version version);
void AppendGeometryKey(const KVX::IGeometry* object, KVX::UTF8String& key, Version version);
void AppendComponentKey(KVX::IComponent* object, KVX::UTF8String& key, Version version);
void AppendSubEntityStylesKey(const KVX::ISubEntityStyles* object, KVX::UTF8String& key, Version version);
void AppendAssemblyFeatureOverrideKey(const KVX::IAssemblyFeatureOverride* object, KVX::UTF8String& key,
                                      Version version);

/// The keys of the extension data that the current run's consumer asked for.
void AppendExtensionDataKeys(KVX::IObject* object, KVX::UTF8String& key, Version version);

/// How every key ends: with the extension-data keys, and replaced by its SHA-1.
void Seal(KVX::IObject* object, KVX::UTF8String& key, Version version);

}  // namespace ChangeKeyUtil
