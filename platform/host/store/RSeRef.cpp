/*
 * Holds the throw for empty handles, which keeps <stdexcept> out of the header.
 */
#include "host/store/RSeRef.h"

#include <stdexcept>

void RSeRefBase::ThrowEmpty() { throw std::logic_error("An empty host handle was used."); }
