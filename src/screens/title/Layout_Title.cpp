#include "screens/title/Layout_Title.h"
