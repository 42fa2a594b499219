/*
 * Keeps two parallel lists, so a position found among the raw pointers also indexes the patch that
 * owns that body.
 */
#include "host/document/RDxBody.h"

#include <algorithm>

#include "host/document/RDxFragment.h"
#include "host/store/RSeModelEdits.h"

std::uint32_t RDxBody::GetBodyId(const BODY* body) const {
    const auto found = std::ranges::find(bodies_, body);
    return found != bodies_.end() ? patches_[found - bodies_.begin()].id : 0;
}

void RDxBody::AddBody(std::unique_ptr<BODY> body) {
    bodies_.push_back(body.get());
    // Only the first patch shares the node's id, so the node needs its fragment before this call.
    patches_.push_back({.body = std::move(body), .id = patches_.empty() ? GetId() : GetFragment()->ReserveId()});
    RSe::NoteModelEdit();
}
