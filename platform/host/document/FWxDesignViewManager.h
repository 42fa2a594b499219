#pragma once

#include <string>
#include <utility>

#include "host/document/FWxDesignView.h"
#include "host/store/RSeAllocator.h"

class FWxSceneDoc;
class IFxDesignViewUtil;

/// A document's design views, and which of them is active.
class FWxDesignViewManager : public RSeObject {
public:
    /// Null when the host has not loaded the service.
    static IFxDesignViewUtil* GetDesignViewUtilInterface();

    /// System views included.
    const RSeVector<RSeRef<FWxDesignView>>& GetDesignViews() const { return views_; }

    /// The view of this name; empty when there is none.
    RSeRef<FWxDesignView> GetViewRep(const std::wstring& name) const;

    /// While no view is active: the default view when `orDefault` is set, else an empty handle.
    RSeRef<FWxDesignView> GetActiveDesignView(bool orDefault) const;

    /// The view that the document opens in: the one chosen, or the first system view while the choice is empty.
    std::wstring GetDefaultDesignViewName() const;
    void SetDefaultDesignViewName(std::wstring name) { defaultName_ = std::move(name); }

    // Authoring.
    void AddDesignView(RSeRef<FWxDesignView> view) { views_.push_back(view); }
    void Activate(RSeRef<FWxDesignView> view) { active_ = view; }

private:
    RSeVector<RSeRef<FWxDesignView>> views_;
    RSeRef<FWxDesignView> active_;
    std::wstring defaultName_;
};

/// The view in which a document is shown; empty without a document or without design views.
RSeRef<FWxDesignView> ShownDesignView(const FWxSceneDoc* document);
