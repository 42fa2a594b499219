#pragma once

namespace KVX {

/// What a consumer wants beyond the shapes of the model. Every switch is off until it is set.
struct FilterOptions {
    bool sketches = false;
    /// A part's annotations, views and cameras.
    bool pmiAndViews = false;
    /// Files, assemblies, instances and parts, without their geometry.
    bool structureOnly = false;
    bool workPlanes = false;
    bool workAxes = false;
    bool workPoints = false;

    bool AdmitsWorkFeatures() const { return workPlanes || workAxes || workPoints; }
};

}  // namespace KVX
