#pragma once

#include <optional>
#include <span>

#include "host/assembly/RDxOccurrencePath.h"
#include "kvx/api/IdSet.h"
#include "kvx/api/UnitTypeEnum.h"

// Process-wide lookups that the assembly walk fills and that outlive the objects which filled them. The full producer
// empties them as it goes.

/// An occurrence path, and the object that stands for what it led to.
struct PathEntry {
    KVX::IdSet path;
    KVX::UTF8String value;
};

/// Passes over an empty path.
void RegisterPathEntry(const KVX::IdSet& path, const KVX::UTF8String& value);

/// Finds the longest registered path that `path` ends with, and of equal ones the first. Pass `found` empty.
bool FindPathEntry(const KVX::IdSet& path, PathEntry& found);
bool IdSetEndsWith(const KVX::IdSet& whole, const KVX::IdSet& tail);
void ClearPathRegistry();

/// The mesh that a body of an assembly has beside its B-rep, under an id of its own that the paths to the body do not
/// name.
void RecordMeshBesideBody(const KVX::UTF8String& bodyId, const KVX::UTF8String& meshId);
/// `bodyPath` ending in that mesh's id in place of the body's; empty when the body has no such mesh.
KVX::IdSet PathToMeshBeside(const KVX::IdSet& bodyPath);
void ClearMeshesBesideBodies();

/// The file object that was made for a component.
void SetComponentFileId(const KVX::UTF8String& componentId, const KVX::UTF8String& fileId);
bool FindComponentFileId(const KVX::UTF8String& componentId, KVX::UTF8String& fileId);
void ClearComponentFileIds();

/// The length unit of every component that has one, in the order of building, with repeats.
void PushDocumentLengthUnit(KVX::UnitTypeEnum unit);
std::span<const KVX::UnitTypeEnum> DocumentLengthUnits();
void ClearDocumentLengthUnits();

/// The instance that the definition `assemblyId` made for an occurrence, and the component that it names. A document
/// with overridden occurrences has several definitions, and each has its own instance for the same occurrence.
void RecordInstanceId(RSeRef<RDxComponentInstance> occurrence, const KVX::UTF8String& instanceId,
                      const KVX::UTF8String& assemblyId, const KVX::UTF8String& componentId);
void ClearInstanceIds();

/// Follows the occurrences down from the definition `assemblyId`, and adds the id of each instance on the way to `ids`.
/// Answers the id of the component at the end; nothing at the first occurrence without an instance, where the ids found
/// so far stay.
std::optional<KVX::UTF8String> FollowOccurrences(RDxOccurrencePath::Span path, KVX::IdSet& ids,
                                                 const KVX::UTF8String& assemblyId);

/// Whether `FollowOccurrences` reaches the end of the path. False, too, when no instance is recorded at all.
bool OccurrencePathToIds(const RDxOccurrencePath& path, KVX::IdSet& ids, const KVX::UTF8String& assemblyId);
