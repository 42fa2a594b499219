#include "geometry/style/FaceStyles.h"

#include <cstddef>
#include <string>
#include <utility>

#include "export_kit/TUxStyleUtils.h"
#include "geometry/style/StyleCreation.h"
#include "host/kernel/entity_iterator.h"
#include "kvx/brep/BRKGlobalDataSaveRestore.h"
#include "kvx/brep/BRKHistoryUtil.h"

namespace {

/// Empty for a face that looks like its body.
KVX::IdSet OwnStyles(const FACE& face, const FWxSceneDoc* document, KVX::IdSet& styleSink, KVX::IdSet* textureIds) {
    FWxRenderingStyle* hostStyle = nullptr;
    if (!TUxVlkUtils::GetFaceColor(document, &face, hostStyle)) return {};
    KVX::IdSet styles = RenderingStyleSet(hostStyle, textureIds);
    styleSink.AddWithUniquenessCheck(styles.At(0));
    return styles;
}

}  // namespace

void AddFaceColorStyle(const MIxSynchronizedDualCurrency& face, const KVX::IdSet& defaultStyles, KVX::IdSet& styleSink,
                       FWxSceneDoc* document, KVX::IdSet& out, KVX::IdSet* textureIds) {
    if (face.GetFace() == nullptr) return;
    if (KVX::IdSet own = OwnStyles(*face.GetFace(), document, styleSink, textureIds); !own.IsEmpty()) {
        out = std::move(own);
    } else if (!defaultStyles.IsEmpty()) {
        out = defaultStyles;
    }
}

void AddFaceColorAttributes(BODY* body, const KVX::UTF8String& /*brepId*/, KVX::SubEntityToStylesMap& map,
                            KVX::IdSet& styleSink, KVX::IdSet* textureIds, FWxSceneDoc* document) {
    if (body == nullptr) return;
    const KVX::BRKGlobalDataSaveRestore kernelState;
    KVX::BRKHistoryUtil::SetActiveHistoryStream(body);
    std::size_t position = 0;
    for (const FACE& face : BRK::entity_iterator<FACE>(body)) {
        if (KVX::IdSet own = OwnStyles(face, document, styleSink, textureIds); !own.IsEmpty()) {
            KVX::Util::CreateSubentityIdAttributeMap(std::to_string(position), std::move(own), map);
        }
        ++position;
    }
}
