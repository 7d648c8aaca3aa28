// Sends one game event with the reference client, and prints the acknowledgement or the reason for being turned away.
// Usage: node game-event.js URL TOKEN
const { io } = require("socket.io-client");

const [url, token] = process.argv.slice(2);
const socket = io(url + "quillhavenLeaderboard", {
    path: "/realtime/socket.io/",
    transports: ["websocket"],
    query: { classCode: "", client: "Quillhaven", playerId: "1" },
    auth: { token },
    reconnection: false,
});

function finish(result) {
    console.log(JSON.stringify(result));
    socket.close();
}

socket.on("connect_error", (error) => finish({ refused: error.message }));
socket.on("connect", () => {
    const message = { playerId: 1, playerName: "", game: "quillhaven", event: "STREAK_INCREMENTED_BEYOND_5", value: true };
    socket.timeout(60000).emit("game-event", { message, hmac: null }, (error, answer) => finish(error ? {} : answer));
});
