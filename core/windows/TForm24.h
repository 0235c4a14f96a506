/*
 * Declares a platform::Form window with a parent-taking constructor and global Form24 pointer.
 */
#pragma once

#include "platform/windows/Form.h"

class TForm24 : public platform::Form {
    Q_OBJECT
public:
    explicit TForm24(QWidget* parent = nullptr);
};

extern TForm24* Form24;
