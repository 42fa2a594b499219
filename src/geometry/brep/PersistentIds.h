#pragma once

#include "geometry/brep/VelkorBrep.h"
#include "host/kernel/ENTITY.h"

/// Gives the B-rep the host's persistent ids of its faces and edges. Their data ids count up from "0" through the faces
/// and on through the edges. The B-rep and its body may be null.
void SetBrepPersistentIds(VelkorBrep* brep);

/// Adds the entity under `dataId`, even when it has no persistent id. Does nothing for a null entity.
void CollectPersistentIds(KVX::UTF8String dataId, ENTITY* entity, KVX::EditableDataIdToPersistentIdMap& map);
