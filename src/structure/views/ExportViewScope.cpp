/*
 * Puts a document in its master design view while at least one scope of it lives, and afterwards
 * back in the view found at the start. The first scope records the active view in an object that
 * later scopes of the same document share through a static map. When the last scope lets go of
 * that object, its destructor activates the recorded view.
 */
#include "structure/views/ExportViewScope.h"

#include <string>
#include <unordered_map>
#include <utility>

#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/UCxActivateDesignViewRequest.h"
#include "host/store/UTxMessages.h"

namespace {

RSeRef<FWxDesignView> ActiveView(const FWxSceneDoc* document) {
    if (document == nullptr || !document->GetDesignViewManager()) return {};
    return document->GetDesignViewManager()->GetActiveDesignView(/*orDefault=*/false);
}

/// When the document has no such view, the export goes on with the one that is active.
template <typename View>
void Activate(FWxSceneDoc* document, View view) {
    UCxActivateDesignViewRequest(std::move(view), UCxActivateDesignViewRequest::EScope::kThisDocument)
        .Execute(document);
}

}  // namespace

/// One per document that has scopes, shared by them.
class ExportViewScope::UsersView {
public:
    static std::shared_ptr<const UsersView> Of(FWxSceneDoc* document) {
        std::weak_ptr<const UsersView>& known = gByDocument[document];
        auto view = known.lock();
        if (!view) known = view = std::make_shared<const UsersView>(document);
        return view;
    }

    explicit UsersView(FWxSceneDoc* document) : document_(document), view_(ActiveView(document)) {}
    UsersView(const UsersView&) = delete;
    UsersView& operator=(const UsersView&) = delete;
    ~UsersView() {
        // The entry has expired by now; without this the map would keep the address of a document
        // that may no longer exist.
        gByDocument.erase(document_);
        if (view_) Activate(document_, view_);
    }

    RSeRef<FWxDesignView> View() const { return view_; }

private:
    static inline std::unordered_map<const FWxSceneDoc*, std::weak_ptr<const UsersView>> gByDocument;

    FWxSceneDoc* document_;
    RSeRef<FWxDesignView> view_;
};

ExportViewScope::ExportViewScope(FWxSceneDoc* document) : usersView_(UsersView::Of(document)) {
    // The active view must be recorded before this line, or the master view would be what the last
    // scope restores.
    Activate(document, UTxUtil::LoadUTxMessage(UTxMessageId::kMasterDesignViewName));
}

RSeRef<FWxDesignView> ExportViewScope::UsersDesignView() const { return usersView_->View(); }
