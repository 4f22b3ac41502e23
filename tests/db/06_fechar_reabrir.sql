-- Closing and reopening the receipt of a purchase order.

INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Aprova ordens', 'MT'), (2, 'Recebe compras fechadas', 'MT'), (3, 'Sem parâmetros', 'MT');
INSERT INTO zelta_pec.parametros (codigo_empresa, aprovacao_ordem_compra) VALUES (1, 1), (2, 0);
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES
  (1, 1, 'Abate 1', 'M'), (2, 2, 'Abate 2', 'M'), (3, 3, 'Abate 3', 'M');
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, data_abate, situacao) VALUES
  (10, 1, 1, '2025-05-02', 'AP'),   -- two receipts
  (20, 2, 2, '2025-05-02', 'FE'),   -- one receipt
  (30, 1, 1, '2025-05-02', 'AP'),   -- no receipt
  (40, 1, 1, '2025-05-02', 'CA'),   -- cancelled, with a receipt
  (50, 3, 3, '2025-05-02', 'RE'),   -- company without livestock parameters
  (60, 1, 1, '2025-05-02', 'AP');   -- another order of the same company, with a receipt
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES
  (101, 10), (102, 10), (201, 20), (401, 40), (501, 50), (601, 60);
UPDATE zelta_pec.recebimento_gado SET data_fechamento = '2025-05-01 10:00', usuario_fechamento = 'alguem' WHERE id_recebimento_gado = 501;

DO $$
DECLARE
  o record;
BEGIN
  PERFORM zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(10, 'F');
  SELECT * INTO o FROM zelta_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 10;
  ASSERT o.situacao = 'RE', 'fechar deve levar a ordem a RE, ficou ' || o.situacao;
  ASSERT o.data_fechamento = localtimestamp(0) AND o.usuario_fechamento = session_user,
    'fechar deve marcar data e usuário na ordem';
  ASSERT (SELECT count(*) FROM zelta_pec.recebimento_gado
           WHERE id_ordem_compra_gado = 10 AND data_fechamento = localtimestamp(0) AND usuario_fechamento = session_user) = 2,
    'fechar deve marcar data e usuário em todos os recebimentos da ordem';
  ASSERT (SELECT data_fechamento FROM zelta_pec.recebimento_gado WHERE id_recebimento_gado = 601) IS NULL,
    'fechar uma ordem não pode tocar os recebimentos de outra';

  -- Reopening with order approval goes back to "AP".
  PERFORM zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(10, 'R');
  SELECT * INTO o FROM zelta_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 10;
  ASSERT o.situacao = 'AP', 'reabrir com aprovação deve voltar a AP, ficou ' || o.situacao;
  ASSERT o.data_fechamento IS NULL AND o.usuario_fechamento IS NULL, 'reabrir deve limpar o fechamento da ordem';
  ASSERT NOT EXISTS (SELECT 1 FROM zelta_pec.recebimento_gado WHERE id_ordem_compra_gado = 10
                       AND (data_fechamento IS NOT NULL OR usuario_fechamento IS NOT NULL)),
    'reabrir deve limpar o fechamento dos recebimentos';

  -- Without approval: "FE" -> "RE" -> "FE"; the operation letter is read without regard to case.
  PERFORM zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(20, 'f');
  ASSERT (SELECT situacao FROM zelta_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 20) = 'RE', 'ordem 20 fechada';
  PERFORM zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(20, ' R ');
  ASSERT (SELECT situacao FROM zelta_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 20) = 'FE',
    'reabrir sem aprovação deve voltar a FE';

  -- A company without livestock parameters counts as not approving its orders.
  PERFORM zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(50, 'R');
  ASSERT (SELECT situacao FROM zelta_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 50) = 'FE', 'ordem 50 reaberta';
  ASSERT (SELECT data_fechamento FROM zelta_pec.recebimento_gado WHERE id_recebimento_gado = 501) IS NULL, 'recebimento 501 reaberto';
END $$;

-- Refusals: a clear message, nothing changed.
DO $$
DECLARE
  c record;
  v_msg text;
BEGIN
  UPDATE zelta_pec.ordem_compra_gado SET situacao = 'RE' WHERE id_ordem_compra_gado = 60;
  FOR c IN SELECT * FROM (VALUES
      (999.00, 'F', 'Ordem de Compra 999 não encontrada.'),  -- a key that arrives as 999.00 (a double) reads 999
      (NULL, 'F', 'Ordem de Compra (vazia) não encontrada.'),
      (30, 'F', 'A Ordem de Compra 30 não possui recebimento de gado para fechar.'),
      (40, 'F', 'A Ordem de Compra 40 está Cancelada: só é possível fechar o recebimento de ordens aprovadas ou fechadas.'),
      (60, 'F', 'O recebimento da Ordem de Compra 60 já está fechado.'),
      (10, 'R', 'O recebimento da Ordem de Compra 10 não está fechado.'),
      (10, 'X', 'Operação "X" inválida: informe F para fechar ou R para reabrir o recebimento.'),
      (10, NULL, 'Operação "" inválida: informe F para fechar ou R para reabrir o recebimento.')) AS t(ordem, operacao, mensagem)
  LOOP
    v_msg := NULL;
    BEGIN
      PERFORM zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(c.ordem, c.operacao);
    EXCEPTION WHEN raise_exception THEN
      v_msg := SQLERRM;
    END;
    ASSERT v_msg IS NOT DISTINCT FROM c.mensagem, format('(%s, %s): %s', c.ordem, c.operacao, coalesce(v_msg, 'não falhou'));
  END LOOP;
  ASSERT (SELECT situacao FROM zelta_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 40) = 'CA', 'ordem cancelada mudou';
  ASSERT (SELECT data_fechamento FROM zelta_pec.recebimento_gado WHERE id_recebimento_gado = 401) IS NULL,
    'recebimento de ordem cancelada foi fechado';
END $$;
