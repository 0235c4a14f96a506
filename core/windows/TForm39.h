/*
 * Declares a platform::Form window with a parent-taking constructor and global Form39 pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm39 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm39(QWidget* parent = nullptr);
};

extern TForm39* Form39;
