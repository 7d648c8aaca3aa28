#pragma once

void RegisterQuestions();
