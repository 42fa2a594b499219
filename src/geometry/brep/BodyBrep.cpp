/*
 * Makes a B-rep from a kernel body and sets its units, placement, visibility and styles before
 * handing it to the caller. Face styles are a separate step on a finished B-rep: they are gathered
 * in a map and then appended to it, while the style and texture ids collect in the owner's record.
 */
#include "geometry/brep/BodyBrep.h"

#include <utility>

#include "geometry/style/FaceStyles.h"
#include "geometry/style/OwnerStyles.h"
#include "host/kernel/TRxBODYExchange.h"
#include "host/kernel/mix.h"
#include "producer/core/Transforms.h"

using GeometryType = KVX::IBrep::ProducerGeometryTypeEnum;

GeometryType ClassifyBody(BODY* body, GeometryType otherwise) {
    const MIxBODY currency = TRxBODYExchange::MakeCurrency(body);
    // The wire test comes first, so the solid test runs just for bodies that are not wires.
    if (mix::is_WireBody(currency)) return GeometryType::kWire;
    return mix::is_solid_body_comprehensive_test(currency) ? GeometryType::kSolid : otherwise;
}

std::unique_ptr<VelkorBrep> CreateBodyBrep(BODY* body, const KVX::IUnit& owner, KVX::UTF8String id,
                                           KVX::UTF8String versionPersistentId, const OxGeMatrix3d& transform,
                                           bool visible, KVX::IdSet styles, std::uint32_t nodeId, bool weldment) {
    auto brep = std::make_unique<VelkorBrep>(std::move(id), KVX::UTF16String(), body,
                                             ClassifyBody(body, GeometryType::kSurface), nodeId, weldment);
    KVX::UnitTypeEnum unit{};
    // A unit is passed on only when the owner specifies it; otherwise the B-rep keeps the one it
    // was constructed with.
    if (KVX::IsSpecified(owner.DisplayLengthUnit(unit))) brep->SetDisplayLengthUnit(unit);
    if (KVX::IsSpecified(owner.DisplayAngleUnit(unit))) brep->SetDisplayAngleUnit(unit);
    brep->SetVersionPersistentId(std::move(versionPersistentId));
    brep->SetTransform(BRKTransfToMatrix3d(transform));
    brep->SetVisible(visible);
    // Net visibility is true even when `visible` is false.
    brep->SetNetVisibility(true);
    brep->SetStyles(std::move(styles));
    return brep;
}

void AddOwnFaceStyles(VelkorBrep& brep, OwnerStyles& styles, FWxSceneDoc* document) {
    KVX::SubEntityToStylesMap faceStyles;
    AddFaceColorAttributes(brep.Body(), brep.Id(), faceStyles, styles.styleIds, &styles.textureIds, document);
    brep.AppendStylesToMap(faceStyles);
}
