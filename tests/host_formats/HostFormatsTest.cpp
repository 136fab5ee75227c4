#include "HostFormats.h"
#include <gmock/gmock.h>
TEST(HostFormats, Install)
{
    host::InstallFormats();
}
