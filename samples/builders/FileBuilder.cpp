/*
 * Edits the file record of a document: its references, attached files and notification fields. The
 * constructor fetches the record once, and the methods work through that pointer. States for views
 * and representations are added to the record's component by name and id.
 */
#include "builders/FileBuilder.h"

#include <stdexcept>

#include "builders/DesignViewBuilder.h"
#include "host/document/FWxSceneDoc.h"
#include "host/store/UTxFileTimes.h"

namespace samples {

FileBuilder::FileBuilder(FWxSceneDoc& document) : document_(&document), rep_(document.GetUFRxRep()) {
    // Checked here once, so that the other methods can use rep_ without a test.
    if (rep_ == nullptr) throw std::invalid_argument("The document has no file.");
}

FileBuilder FileBuilder::WrittenAt(FILETIME time) const {
    // This goes by the document's path name and does not touch the file record.
    UTxUtil::SetLastWriteFileTime(document_->GetPathName(), time);
    return *this;
}

FileBuilder FileBuilder::ReferTo(const FWxSceneDoc& other) const {
    rep_->AddReference(other.GetPathName());
    return *this;
}

FileBuilder FileBuilder::Attach(const std::wstring& path, UFRxRep::NonRSeKind kind) const {
    rep_->AddNonRSeFile(path, kind);
    return *this;
}

FileBuilder FileBuilder::Notify(const UFRxNotificationField& field) const {
    rep_->Component()->NotificationRecord().Add(field);
    return *this;
}

FileBuilder FileBuilder::NotifyOfView(const std::wstring& view, const UFRxNotificationField& field) const {
    // A view may have the name of a representation, whose id is that of the bare name.
    UFRxState& state = rep_->Component()->AddState(view, UTxGUID::FromName(L"View " + view));
    state.NotificationRecord().Add(field);
    // The view is looked up by name, and added to the document if it has none, then tied to the
    // state that holds the field.
    DesignViewBuilder(*document_, view).View()->SetUFRxState(state);
    return *this;
}

FileBuilder FileBuilder::NotifyOfRepresentation(const std::wstring& representation,
                                                const UFRxNotificationField& field) const {
    // The id comes from the bare name: "Open" here and a view "Open", hashed as "View Open", get
    // separate inputs. No object of the document is tied to this state.
    rep_->Component()->AddState(representation, UTxGUID::FromName(representation)).NotificationRecord().Add(field);
    return *this;
}

}  // namespace samples
