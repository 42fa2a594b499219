#pragma once

#include "kvx/api/UTF16String.h"
#include "kvx/api/UTF8String.h"
#include "system/Guid.h"

class FWxSceneDoc;

/// The document's path, or its name while it has never been saved; empty without a document.
KVX::UTF16String DocumentPath(const FWxSceneDoc* document);

/// The registry form, in braces and upper case. Throws `std::bad_alloc` when the system has no memory for it.
void GuidToUtf8String(const GUID& guid, KVX::UTF8String& out);

/// The GUID of the document's file, which copies of the file share. False, with `out` untouched, without a document
/// or a file.
bool GetDocumentFileGuid(const FWxSceneDoc* document, KVX::UTF8String& out);

/// A GUID text that changes with the document's geometry. False, with `out` untouched, without a document or a file.
bool GetGeometryRevisionId(const FWxSceneDoc* document, KVX::UTF8String& out);
