#pragma once

#include <memory>

#include "host/document/FWxDesignView.h"

class FWxSceneDoc;

/// Shows a document in the design view that exports are made from. Scopes of one document may overlap and end in any
/// order: the view that was active before the first is activated again when the last ends.
class ExportViewScope {
public:
    explicit ExportViewScope(FWxSceneDoc* document);

    /// That earlier view itself, which another of its name cannot stand in for; empty when none was active, and then
    /// none is activated again.
    RSeRef<FWxDesignView> UsersDesignView() const;

private:
    class UsersView;

    std::shared_ptr<const UsersView> usersView_;
};
