// The screens between the splash screen and the city. The splash and login screens themselves are in framework.h.
#pragma once

#include "screens/Route.h"

namespace tarn::route {

inline const Route<> UILoadResouse{"UILoadResouse"};
inline const Route<> UIUpdate{"UIUpdate"};
inline const Route<> UILogin{"UILogin"};
inline const Route<> UILoginServer{"UILoginServer"};
inline const Route<> UILoginNotice{"UILoginNotice"};
inline const Route<> UIRole{"UIRole"};

enum class LegalText { UserAgree, Privacy };
struct LoginAgreeArgs {
    LegalText sender = LegalText::UserAgree;
};
inline const Route<LoginAgreeArgs> UILoginAgree{"UILoginAgree"};

struct PrologueArgs {
    int battleId = 1;
};
/// The prologue battle, which ends in role creation.
inline const Route<PrologueArgs> UITheFirst{"UITheFirst"};

}  // namespace tarn::route
