#pragma once

// The race scene's draw order: the z of each kind of node, back to front.
// Among children of one parent with equal z, the one added first is drawn first.
namespace RaceZOrder {

// Children of the world node, which scrolls with the camera.
const int kSky = 0;
const int kSkyCentre = kSky + 1;
const int kClouds = 300;  // the sheet of clouds and fog
const int kTrees = 400;
const int kStopSign = 549;  // just behind the ground
const int kGround = 550;
const int kCanister = 599;
const int kDriver = 601;   // also the wheels, unless the car shows them over its body
const int kChassis = 610;  // also the sand splashes
const int kWheelsOverChassis = kChassis + 1;
const int kMarkers = 611;               // the end walls
const int kMarkerSigns = kMarkers + 1;  // the deflector and the finish flag
const int kCoins = 700;

// Children of the layer.
const int kWorld = 0;
const int kDisplay = 1000;           // the panel, the coin icon and the labels
const int kControls = kDisplay + 1;  // the pedals and the pause button
const int kBalance = 1050;           // the coin balance

// Children of the panel.
const int kGauges = 2;

}  // namespace RaceZOrder
