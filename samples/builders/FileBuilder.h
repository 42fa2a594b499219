#pragma once

#include <string>

#include "host/document/UFRxRep.h"
#include "system/FileTime.h"

class FWxSceneDoc;

namespace samples {

/// A handle to the file of a document. An assembly's file refers to those of its occurrences by itself.
class FileBuilder {
public:
    /// Throws `std::invalid_argument` for a document that has never been saved.
    explicit FileBuilder(FWxSceneDoc& document);

    FileBuilder WrittenAt(FILETIME time) const;

    /// Refers to another model, as a part does to one that it is derived from.
    FileBuilder ReferTo(const FWxSceneDoc& other) const;

    /// Refers to a file that is no model.
    FileBuilder Attach(const std::wstring& path, UFRxRep::NonRSeKind kind = UFRxRep::NonRSeKind::kLinked) const;

    /// These add a notification field to the file, to one of its design views, and to one of its positional
    /// representations.
    FileBuilder Notify(const UFRxNotificationField& field) const;
    FileBuilder NotifyOfView(const std::wstring& view, const UFRxNotificationField& field) const;
    FileBuilder NotifyOfRepresentation(const std::wstring& representation, const UFRxNotificationField& field) const;

private:
    FWxSceneDoc* document_;
    UFRxRep* rep_;
};

}  // namespace samples
