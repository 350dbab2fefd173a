#include "ZTKMainMenu.h"

ZTKMainMenu::ZTKMainMenu() {}
