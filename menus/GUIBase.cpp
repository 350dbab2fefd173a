#include "GUIBase.h"

GUIBase::GUIBase(bool upgradeFirst) : m_upgradeFirst(upgradeFirst) {}

GUIBase::~GUIBase() {}

void GUIBase::MessageBoxClose(ZTKMessageBoxResult) {}
