/*
 * Declares the function that registers the account screens' templates by name.
 */
#pragma once

void RegisterAccount();
