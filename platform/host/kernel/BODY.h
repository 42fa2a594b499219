#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <tuple>
#include <utility>

#include "host/kernel/EDGE.h"
#include "host/kernel/ENTITY.h"
#include "host/kernel/FACE.h"
#include "host/kernel/LUMP.h"
#include "host/kernel/ShapeEdits.h"
#include "host/kernel/VERTEX.h"

class OxGeMatrix3d;

namespace BRK {
template <typename T>
class entity_iterator;
}

/// A solid, sheet or wire. It owns its topology, whose addresses are stable for as long as the body lives.
class BODY final : public ENTITY {
public:
    /// A body with the same content that shares nothing with this one.
    std::unique_ptr<BODY> Copy() const { return std::make_unique<BODY>(*this); }

    /// By position in the kernel's order; throws `std::out_of_range` beyond the count.
    FACE& Face(std::size_t index) { return All<FACE>().at(index); }
    EDGE& Edge(std::size_t index) { return All<EDGE>().at(index); }
    VERTEX& Vertex(std::size_t index) { return All<VERTEX>().at(index); }

    void TransformBy(const OxGeMatrix3d& matrix);

    /// Follows the positions of the vertices and of the finest facets, and nothing else. It reads no facet.
    std::uint64_t ShapeDigest() const;

    // Authoring.
    template <typename T>
    T& Add(T entity) {
        BRK::NoteShapeEdit();
        return All<T>().emplace_back(std::move(entity));
    }

private:
    template <typename T>
    friend class BRK::entity_iterator;

    template <typename T>
    std::deque<T>& All() {
        return std::get<std::deque<T>>(entities_);
    }

    std::uint64_t MeasureShape() const;

    std::tuple<std::deque<LUMP>, std::deque<FACE>, std::deque<EDGE>, std::deque<VERTEX>> entities_;
    /// Every export asks for the digest of every body, and shapes change only while documents are authored.
    mutable std::uint64_t shapeDigest_ = 0;
    mutable std::uint64_t shapeDigestEdits_ = UINT64_MAX;
};
