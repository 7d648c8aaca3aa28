// A stock Socket.IO server in the shape of the realtime service. It prints its port, and takes orders from the client.
const http = require("http");
const { Server } = require("socket.io");

const web = http.createServer();
const io = new Server(web, { path: "/realtime/socket.io/", pingInterval: 50, pingTimeout: 10000 });
const gameEvents = [];

io.use((socket, next) => next(socket.handshake.headers.authorization === "JWT bad" ? new Error("refused") : undefined));
io.on("connection", (socket) => {
  let pongs = 0;
  socket.conn.on("packet", ({ type }) => type === "pong" && socket.emit("pongs", ++pongs));
  socket.on("handshake", (answer) => answer(socket.handshake.query, socket.handshake.headers.authorization));
  socket.on("game-events", (answer) => answer(gameEvents));
  socket.on("broadcast", (space, event, payload) => io.of(space).emit(event, payload));
  socket.on("cut", () => io.sockets.sockets.forEach((each) => each.conn.close()));
  socket.on("dismiss", () => socket.disconnect());
});

io.of("/mailbox");
io.of("/notification");
io.of("/echo").on("connection", (socket) => socket.on("echo", (...values) => values.pop()(...values)));
io.of("/quillhavenLeaderboard").on("connection", (socket) =>
  socket.on("game-event", (envelope, answer) => {
    gameEvents.push({ query: socket.handshake.query, token: socket.handshake.headers.authorization, envelope });
    // Like the service, it refuses a first level: a new building is no upgrade.
    const value = envelope.message.value;
    answer(value === 1 ? { value: false, points: 0, message: "No upgrade to that level." } : { points: 25, value });
  }),
);

web.listen(0, "127.0.0.1", () => console.log(web.address().port));
