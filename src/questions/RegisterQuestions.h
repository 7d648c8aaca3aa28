#pragma once

class SceneManager;

void RegisterQuestions();
/// Asks at every load of the own base whether the player may have texts read aloud.
void ConnectQuestionsToBase(SceneManager& base);
