#include "host/document/RDxOccurrenceUFRxUtil.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include <fmt/xchar.h>

#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxBody.h"
#include "host/document/UFRxComponent.h"
#include "host/kernel/entity_iterator.h"

namespace {

/// Folds plain values into a number that is the same in every process (FNV-1a).
class Digest {
public:
    template <typename T>
    void Add(std::span<const T> values) {
        constexpr std::uint64_t kPrime = 0x100000001B3;
        for (const std::byte byte : std::as_bytes(values)) value_ = (value_ ^ std::to_integer<unsigned>(byte)) * kPrime;
    }

    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 0xCBF29CE484222325;
};

std::uint64_t ShapeDigest(BODY* body) {
    Digest digest;
    for (const VERTEX& vertex : BRK::entity_iterator<VERTEX>(body)) digest.Add(std::span(&vertex.Position(), 1));
    for (const FACE& face : BRK::entity_iterator<FACE>(body)) {
        if (!face.Tessellations().empty()) digest.Add(std::span(face.Tessellations().front().vertices));
    }
    return digest.Value();
}

}  // namespace

UTxGUID RDxOccurrenceUFRxUtil::GeometryRevision(const UFRxComponent& component, RevisionScope /*scope*/,
                                                const UTxGUID& assembly) {
    std::wstring shapes = assembly.GetName();
    for (const auto& node : component.Document().GetFragment().GetNodes<RDxBody>()) {
        for (BODY* body : node->GetBodies()) shapes += fmt::format(L"{:016x}", ShapeDigest(body));
    }
    return UTxGUID::FromName(shapes);
}
