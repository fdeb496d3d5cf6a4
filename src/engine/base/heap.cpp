#include "engine/base/heap.h"

#include <cstdlib>  // which tells whether this is the GNU library

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace pellion {

void returnFreeMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace pellion
