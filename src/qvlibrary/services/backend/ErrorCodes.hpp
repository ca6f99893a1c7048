/*
 * Names error numbers for use in comparisons. The enum is unscoped inside a namespace, so a value
 * is written ErrorCodes::Timeout and turns into an int, here 124, without a cast.
 */
#pragma once

/// What the `code` of a backend error can be.
namespace qv::ErrorCodes {

enum Code : int {
    OtherCause = -1,
    ObjectNotFound = 101,
    MissingObjectId = 104,
    ObjectTooLarge = 116,
    Timeout = 124,
    InvalidEmailAddress = 125,
    DuplicateValue = 137,
    ScriptFailed = 141,
    ValidationFailed = 142,
    RequestLimitExceeded = 155,
    UsernameMissing = 200,
    PasswordMissing = 201,
    UsernameTaken = 202,
    EmailTaken = 203,
    EmailMissing = 204,
    EmailNotFound = 205,
    SessionMissing = 206,
    MustCreateUserThroughSignup = 207,
    AccountAlreadyLinked = 208,
    InvalidSessionToken = 209,
    LinkedIdMissing = 250,
    InvalidLinkedSession = 251,
    UserIsMissing = 8800,
    UserIsNotAuthenticated = 8801,
    UserIsNotOwnerOfObject = 8802,
    MultipleActiveSessions = 8900,
};

}  // namespace qv::ErrorCodes
