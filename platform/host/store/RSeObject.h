#pragma once

#include <cstdint>

class RSeDatabase;

/// Base of every host object that a handle can name. A document's objects belong to its `RSeDatabase`; a transient
/// one belongs to whoever made it.
class RSeObject {
public:
    RSeObject();
    RSeObject(const RSeObject&) = delete;
    RSeObject& operator=(const RSeObject&) = delete;
    virtual ~RSeObject();

    /// Rises with every object made in the process; handles order by it.
    std::uint64_t CreationNumber() const { return creationNumber_; }

    /// Null for a transient object.
    RSeDatabase* Database() const { return database_; }

private:
    friend class RSeDatabase;

    std::uint64_t creationNumber_;
    RSeDatabase* database_ = nullptr;
};
