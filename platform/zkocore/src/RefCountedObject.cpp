/*
 * Drops one reference and deletes the object at zero, unless mKeepAtZero is set.
 */
#include <zkocore/RefCountedObject.h>

namespace zkocore::utility {

void intrusive_ptr_release(const RefCountedObject* inObject)
{
    if (--inObject->mCount != 0 || inObject->mBeingDestroyed || inObject->mKeepAtZero)
        return;
    // Set first, so that a handle taken and dropped during destruction does not delete again.
    inObject->mBeingDestroyed = true;
    delete inObject;
}

} // namespace zkocore::utility
