/*
 * Builds style ids from content alone, a colour's components or an asset's GUID, so equal input
 * gives the same id and styles can be shared by id.
 */
#include "geometry/style/StyleIds.h"

#include <array>
#include <bit>
#include <cstdint>

#include <fmt/printf.h>

#include "host/assets/FWxRenderingStyle.h"
#include "kvx/api/IdSet.h"
#include "kvx/api/ObjectIdUtil.h"
#include "kvx/api/StringUtil.h"

bool MakeColorStyleId(const GRxColor& rgba, KVX::UTF8String& id) {
    KVX::IdSet components;
    for (const float component : {rgba.r, rgba.g, rgba.b, rgba.a}) {
        // Equal components must all be kept: a grey of 0.5, 0.5, 0.5, 1 would otherwise shrink to
        // two. Colours that print the same to six decimals share an id.
        components.AddWithoutUniquenessCheck(KVX::StringUtil::FromDouble(component, "%.6f"));
    }
    id = KVX::ObjectIdUtil::ComposeSingleSegmentId(components);
    id.ToUpper();
    return true;
}

bool MakeAssetStyleId(const FWxRenderingStyle* hostStyle, KVX::UTF8String& id) {
    if (hostStyle == nullptr) return false;
    static_assert(std::endian::native == std::endian::little, "The id holds the GUID as little-endian words.");
    // The 16 bytes of the GUID are read as four 32-bit words, each printed in decimal. Another
    // byte order would give other numbers, hence the assertion.
    const auto words = std::bit_cast<std::array<std::uint32_t, 4>>(hostStyle->GetLumoraAssetGUID().GetGUID());
    id = KVX::ObjectIdUtil::ComposeSingleSegmentId(
        fmt::sprintf("LumoraGUID_%lu_%lu_%lu_%lu", words[0], words[1], words[2], words[3]));
    id.ToUpper();
    return true;
}
