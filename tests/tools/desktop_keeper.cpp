// Holds the session's Wine desktop open while the test rig runs. Wine closes a desktop soon
// after its last program ends; this process joins the desktop and waits until it is killed.
#include <windows.h>

int wmain()
{
    GetDesktopWindow();
    Sleep(INFINITE);
    return 0;
}
