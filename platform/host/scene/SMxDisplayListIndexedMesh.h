/*
 * Holds a mesh as sets of coordinates, normals and colours, with index sets beside them, so that
 * normals can be indexed apart from positions. The content is moved in at construction and is only
 * read afterwards. Readers get pointers into the item, where null stands for an empty set.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "host/assets/GRxColor.h"
#include "host/geometry/GRxPoint3f.h"
#include "host/geometry/GRxVector3f.h"
#include "host/scene/SMxDisplayListItem.h"
#include "host/store/RSeAllocator.h"

/// A list of values that a display-list item draws from.
template <typename T>
class SMxValueSet {
public:
    SMxValueSet() = default;
    // Not explicit, unlike the constructor from a vector, so a set can be filled from a plain
    // braced list of values.
    SMxValueSet(std::initializer_list<T> values) : values_(values) {}
    explicit SMxValueSet(RSeVector<T> values) : values_(std::move(values)) {}

    const RSeVector<T>& GetRef() const { return values_; }

private:
    RSeVector<T> values_;
};

using SMxCoordinateSet = SMxValueSet<GRxPoint3f>;
using SMxNormalSet = SMxValueSet<GRxVector3f>;
using SMxColorSet = SMxValueSet<GRxColor>;
using SMxIndexSet = SMxValueSet<std::uint32_t>;

/// Segments or triangles, given by indices into sets of values.
class SMxDisplayListIndexedMesh : public SMxDisplayListItem {
public:
    enum class EStyle { kSegments = 1, kTriangles = 259, kTriangleStrip = 260, kTriangleFan = 261 };

    struct Content {
        // Content left at its defaults means triangles with every set empty, so each of the set
        // getters then returns null.
        EStyle style = EStyle::kTriangles;
        SMxCoordinateSet coordinates;
        SMxIndexSet coordinateIndices;
        SMxNormalSet normals;
        SMxIndexSet normalIndices;
        SMxIndexSet texCoordIndices;
        SMxColorSet colors;
    };

    // The sets are taken as they come, so whoever fills them must keep each index within the set
    // it picks from.
    explicit SMxDisplayListIndexedMesh(Content content) : content_(std::move(content)) {}

    EStyle GetStyle() const { return content_.style; }

    /// Each is null when the item has no such set.
    const SMxCoordinateSet* GetCoordinateSet() const { return IfFilled(content_.coordinates); }
    const SMxIndexSet* GetCoordinateIndexSet() const { return IfFilled(content_.coordinateIndices); }
    const SMxNormalSet* GetNormalSet() const { return IfFilled(content_.normals); }
    const SMxIndexSet* GetNormalIndexSet() const { return IfFilled(content_.normalIndices); }
    // The item has indices for texture coordinates but holds no set of the coordinates themselves.
    const SMxIndexSet* GetTexCoordIndexSet() const { return IfFilled(content_.texCoordIndices); }
    const SMxColorSet* GetColorSet() const { return IfFilled(content_.colors); }

private:
    // Takes the set by reference because its address is returned; the pointer is good only while
    // the item lives.
    template <typename T>
    static const SMxValueSet<T>* IfFilled(const SMxValueSet<T>& set) {
        return set.GetRef().empty() ? nullptr : &set;
    }

    Content content_;
};
