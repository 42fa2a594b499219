# Fails when a file of src/ or platform/ includes a header of a layer above its own, or of no layer at all.
# Usage, from the project's root: awk -f scripts/check-layers.awk FILES

BEGIN {
    layerCount = split("producer structure/assembly structure/part pmi structure/views geometry " \
                       "producer/file producer/core export_kit kvx host system", layers, " ")
}

# The position of the innermost layer that holds `path`; 0 when none does.
function layerOf(path,    i, found) {
    for (i = 1; i <= layerCount; i++) {
        if (index(path, layers[i] "/") == 1) found = i
    }
    return found + 0
}

function fail(message) {
    print FILENAME ":" FNR ": " message
    failed = 1
}

FNR == 1 {
    own = layerOf(substr(FILENAME, index(FILENAME, "/") + 1))
    if (!own) fail("belongs to no layer")
}

own && /^#include "/ {
    split($0, quoted, "\"")
    if (layerOf(quoted[2]) < own) fail(layers[own] " may not include " quoted[2])
}

END { exit failed }
