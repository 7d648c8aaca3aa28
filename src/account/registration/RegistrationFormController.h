#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Promise.h"

struct RegisterResponse {
    /// The service invents it.
    std::string username;
};

/// Holds what the registration forms collect, step by step, and makes an account of it.
class RegistrationFormController : public Owner {
public:
    struct Values {
        std::string firstName;
        std::string lastnameInitial;
        std::string password;
        /// A child gives one of these two.
        std::string classCode;
        std::string parentsEmail;
        std::optional<int> selectedGrade;
    };

    struct ClassVerdict {
        bool mayGoOn = false;
        /// Why not, or what the child should know all the same.
        std::string message;
    };

    Values values;
    Event<const RegisterResponse&> OnRegisterSuccess;
    Event<const Error&> OnRegisterFailed;

    /// Never rejected.
    Promise<ClassVerdict> VerifyClassCode(const std::string& classCode) const;
    void Register();
    void ResetFormValues() { values = {}; }
};
