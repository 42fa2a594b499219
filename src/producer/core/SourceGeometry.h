#pragma once

// What the source-geometry option of the current run asks for.

/// Body meshes.
bool SourceGeometryIs2Or4();

/// B-reps, and with them surface groups, sketches, annotations and work features.
bool SourceGeometryIs1Or4();

/// One mesh per face.
bool SourceGeometryIs3();

/// Anything but B-reps alone.
bool SourceGeometryIsNot1();
