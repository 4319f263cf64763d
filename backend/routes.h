/*
 * Declares the functions that add the back-end's endpoints to a router, one for each area; the
 * settings given to the last three must outlive the routes.
 */
#pragma once

namespace kio::backend {

class Router;
struct Settings;

void AddUtilityRoutes(Router& router);
void AddSaveRoutes(Router& router);
void AddSocialRoutes(Router& router);
void AddLeaderboardRoutes(Router& router);
void AddTeamRoutes(Router& router);

// These keep references into the settings.
void AddScoreEventRoutes(Router& router, const Settings& settings);
void AddRaceRoutes(Router& router, const Settings& settings);
void AddTeamEventRoutes(Router& router, const Settings& settings);

}  // namespace kio::backend
