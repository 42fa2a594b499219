/*
 * Creates a host style and merges its id and texture ids into the owner's sets.
 */
#include "geometry/style/OwnerStyles.h"

#include "geometry/style/StyleCreation.h"

KVX::IdSet OwnerStyles::Add(FWxRenderingStyle* hostStyle) {
    KVX::IdSet styles = RenderingStyleSet(hostStyle, &textureIds);
    for (const KVX::UTF8String& id : styles) styleIds.AddWithUniquenessCheck(id);
    return styles;
}
