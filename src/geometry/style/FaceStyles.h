#pragma once

#include "host/kernel/MIxSynchronizedDualCurrency.h"
#include "kvx/api/ISubEntityStyles.h"
#include "kvx/api/IdSet.h"

class BODY;
class FWxSceneDoc;

// Both functions create the styles of faces that have an appearance of their own, and add their ids to `styleSink`.

/// Sets `out` to the face's own style, else to `defaultStyles`. Without either, or without a face, it is untouched.
void AddFaceColorStyle(const MIxSynchronizedDualCurrency& face, const KVX::IdSet& defaultStyles, KVX::IdSet& styleSink,
                       FWxSceneDoc* document, KVX::IdSet& out, KVX::IdSet* textureIds);

/// Enters each such face of the body in `map`, under its position among all the body's faces.
void AddFaceColorAttributes(BODY* body, const KVX::UTF8String& brepId, KVX::SubEntityToStylesMap& map,
                            KVX::IdSet& styleSink, KVX::IdSet* textureIds, FWxSceneDoc* document);
