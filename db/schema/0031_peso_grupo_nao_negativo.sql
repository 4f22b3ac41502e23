-- A group of animals weighs something: the weight stored for it (the scale's reading less the
-- tare, or the weight typed) is never below zero, whichever workstation or program writes it. A
-- tare typed larger than the reading is refused with the words the item weighing window uses.
-- Rows stored before keep their value until they are changed.
ALTER TABLE zelta_pec.lote_abate_pesagem
  ADD CONSTRAINT lote_abate_pesagem_peso_ck CHECK (peso >= 0) NOT VALID;
INSERT INTO zelta.mensagem_restricao (nome_restricao, mensagem)
VALUES ('lote_abate_pesagem_peso_ck',
        'Peso líquido negativo! O peso do grupo não pode ser menor que zero: confira a tara informada.')
ON CONFLICT (nome_restricao) DO UPDATE SET mensagem = EXCLUDED.mensagem;
