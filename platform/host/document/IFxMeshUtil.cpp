#include "host/document/IFxMeshUtil.h"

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
        : cellsPerUnit_(std::pow(10.0, decimals)), slots_(std::bit_ceil(capacity + capacity / 2 + 1), kFree) {
        points_.reserve(capacity);
    }

    std::uint32_t NumberOf(const GRxPoint3f& point) {
        const Cell cell = CellOf(point);
        for (std::size_t probe = Hash(cell);; ++probe) {
            std::uint32_t& slot = slots_[probe & (slots_.size() - 1)];
            if (slot == kFree) {
                slot = static_cast<std::uint32_t>(points_.size());
                points_.push_back(point);
                return slot;
            }
            if (CellOf(points_[slot]) == cell) return slot;
        }
    }

    /// The first point of each cell.
    RSeVector<GRxPoint3f> TakePoints() && { return std::move(points_); }

private:
    /// The bits of the rounded coordinates, which unlike integers exist for every float.
    using Cell = std::array<std::uint64_t, 3>;

    static constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();

    Cell CellOf(const GRxPoint3f& point) const { return {Round(point.x), Round(point.y), Round(point.z)}; }

    std::uint64_t Round(float coordinate) const {
        // Adding zero turns a negative zero into the positive one.
        return std::bit_cast<std::uint64_t>(std::rint(coordinate * cellsPerUnit_) + 0.0);
    }

    static std::size_t Hash(const Cell& cell) {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        constexpr int kHalf = 32;
        std::uint64_t hash = 0;
        for (const std::uint64_t bits : cell) hash = (hash ^ bits ^ ((hash ^ bits) >> kHalf)) * kGoldenRatio;
        return hash >> kHalf;
    }

    double cellsPerUnit_;
    std::vector<std::uint32_t> slots_;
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
    std::vector<std::uint32_t> numbers;
    numbers.reserve(vertices.size());
    for (const GRxPoint3f& vertex : vertices) numbers.push_back(grid.NumberOf(vertex));

    for (std::uint32_t& index : indices) index = numbers.at(index);
    vertices = std::move(grid).TakePoints();
}

const UTxGUID& UTxGuidForIFxMeshUtil() {
    static const UTxGUID kId = UTxGUID::FromName(L"IFxMeshUtil");
    return kId;
}
