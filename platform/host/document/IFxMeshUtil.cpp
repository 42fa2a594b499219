#include "host/document/IFxMeshUtil.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace {

/// Numbers points by the grid cell that they round to, in order of first appearance. It is an open-addressed table,
/// since a node per point would cost more than all the rest of meshing a body.
class PointGrid {
public:
    PointGrid(std::size_t capacity, int decimals)
        : cellsPerUnit_(std::pow(10.0, decimals)),
          slots_(std::bit_ceil(capacity + capacity / 2 + 1), kFree),
          mask_(static_cast<std::uint32_t>(slots_.size() - 1)) {
        points_.reserve(capacity);
    }

    /// The number of each point.
    std::vector<std::uint32_t> Add(const RSeVector<GRxPoint3f>& points) {
        // The table of a large mesh outgrows the cache. With all hashes at hand, its slots can be fetched early.
        constexpr std::size_t kLookAhead = 16;
        std::vector<std::uint32_t> values(points.size());
        std::ranges::transform(points, values.begin(), [this](const GRxPoint3f& point) { return Hash(CellOf(point)); });
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (i + kLookAhead < points.size()) __builtin_prefetch(&slots_[values[i + kLookAhead] & mask_]);
            values[i] = NumberOf(points[i], values[i]);
        }
        return values;
    }

    /// The first point of each cell.
    RSeVector<GRxPoint3f> TakePoints() && { return std::move(points_); }

private:
    /// The bits of the rounded coordinates, which unlike integers exist for every float.
    using Cell = std::array<std::uint64_t, 3>;

    /// No point has this slot value, as there are fewer points than slots.
    static constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();

    std::uint32_t NumberOf(const GRxPoint3f& point, std::uint32_t hash) {
        const std::uint32_t tag = hash & ~mask_;
        for (std::uint32_t probe = hash;; ++probe) {
            std::uint32_t& slot = slots_[probe & mask_];
            if (slot == kFree) {
                slot = tag | static_cast<std::uint32_t>(points_.size());
                points_.push_back(point);
                return slot & mask_;
            }
            if ((slot & ~mask_) == tag && CellOf(points_[slot & mask_]) == CellOf(point)) return slot & mask_;
        }
    }

    Cell CellOf(const GRxPoint3f& point) const { return {Round(point.x), Round(point.y), Round(point.z)}; }

    std::uint64_t Round(float coordinate) const {
        // Adding zero turns a negative zero into the positive one.
        return std::bit_cast<std::uint64_t>(std::rint(coordinate * cellsPerUnit_) + 0.0);
    }

    static std::uint32_t Hash(const Cell& cell) {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        constexpr int kHalf = 32;
        std::uint64_t hash = 0;
        for (const std::uint64_t bits : cell) hash = (hash ^ bits ^ ((hash ^ bits) >> kHalf)) * kGoldenRatio;
        return static_cast<std::uint32_t>(hash >> kHalf);
    }

    double cellsPerUnit_;
    /// A slot has a point's number in the bits of `mask_`. The others are those of its hash, which spares reading the
    /// points of nearly all other cells on the way.
    std::vector<std::uint32_t> slots_;
    std::uint32_t mask_;
    RSeVector<GRxPoint3f> points_;
};

}  // namespace

void IFxMeshUtil::GetGeometry(RSeRef<RDxMeshBody> body, RSeVector<GRxPoint3f>& vertices,
                              RSeVector<std::uint32_t>& indices) const {
    vertices = body->content_.vertices;
    indices = body->content_.indices;
}

const GRxMaterial* IFxMeshUtil::GetMaterial(RSeRef<RDxMeshBody> body) const {
    const auto& material = body->content_.material;
    return material ? &*material : nullptr;
}

bool IFxMeshUtil::GetPolygonColors(RSeRef<RDxMeshBody> body, RSeVector<GRxColor>& colors) const {
    colors = body->content_.colors;
    return !colors.empty();
}

void IFxMeshUtil::WeldVertices(RSeVector<GRxPoint3f>& vertices, RSeVector<std::uint32_t>& indices, int decimals) const {
    PointGrid grid(vertices.size(), decimals);
    const std::vector<std::uint32_t> numbers = grid.Add(vertices);
    for (std::uint32_t& index : indices) index = numbers.at(index);
    vertices = std::move(grid).TakePoints();
}

const UTxGUID& UTxGuidForIFxMeshUtil() {
    static const UTxGUID kId = UTxGUID::FromName(L"IFxMeshUtil");
    return kId;
}
