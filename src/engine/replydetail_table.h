// Tables of reply message identifiers (null-terminated lists).
#pragma once

// Distributed and event-processor object descriptions ("AMQ8409:" form, or
// the full identifier).
extern const char* const DistDetailMessages[];
// z/OS object descriptions.
extern const char* const ZOSDetailMessages[];
// Distributed failures of the object-not-found kind.
extern const char* const NotFoundMessages[];
