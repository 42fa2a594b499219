#include "structure/views/ExportViewScope.h"

#include <unordered_map>

#include "host/document/FWxDesignViewManager.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/UCxActivateDesignViewRequest.h"
#include "host/store/UTxMessages.h"

namespace {

std::wstring ActiveViewName(const FWxSceneDoc* document) {
    if (document == nullptr || !document->GetDesignViewManager()) return {};
    const auto active = document->GetDesignViewManager()->GetActiveDesignView(/*orDefault=*/false);
    return active ? active->GetName() : std::wstring();
}

/// When the document has no such view, the export goes on with the one that is active.
void Activate(FWxSceneDoc* document, const std::wstring& name) {
    UCxActivateDesignViewRequest(name, UCxActivateDesignViewRequest::EScope::kThisDocument).Execute(document);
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

    explicit UsersView(FWxSceneDoc* document) : document_(document), name_(ActiveViewName(document)) {}
    UsersView(const UsersView&) = delete;
    UsersView& operator=(const UsersView&) = delete;
    ~UsersView() {
        gByDocument.erase(document_);
        if (!name_.empty()) Activate(document_, name_);
    }

    const std::wstring& Name() const { return name_; }

private:
    static inline std::unordered_map<const FWxSceneDoc*, std::weak_ptr<const UsersView>> gByDocument;

    FWxSceneDoc* document_;
    std::wstring name_;
};

ExportViewScope::ExportViewScope(FWxSceneDoc* document) : usersView_(UsersView::Of(document)) {
    Activate(document, UTxUtil::LoadUTxMessage(UTxMessageId::kMasterDesignViewName));
}

const std::wstring& ExportViewScope::UsersViewName() const { return usersView_->Name(); }
